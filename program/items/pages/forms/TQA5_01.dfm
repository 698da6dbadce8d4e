object QA5_01: TQA5_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'A3 - Other Items - Family Trust Distribution Tax'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 633
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object QuestionLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 60
    Text.Strings = (
      '<T1>Did a trust, company or partnership distribute anything to you for<.>'
      '<T1>2000-2001 on which family trust distribution tax has been paid?<.>')
  end
  object TextLbl1: TTextLbl
    Left = 8
    Top = 76
    Width = 450
    Height = 120
    Text.Strings = (
      'Family trust distribution tax is paid by a trustee, company or partnership'
      'that makes a distribution outside the family group of a family trust.'
      'You do not pay tax again on what you received.')
  end
end

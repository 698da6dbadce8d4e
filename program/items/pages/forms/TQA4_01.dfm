object QA4_01: TQA4_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'A4 - Other Items - Ultimate Beneficiary non-disclosure tax '
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 585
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
      '<T1>Did you receive a distribution of income from a trust on which the<.>'
      '<T1>trustee was liable for ultimate beneficiary non-disclosure tax?<.>')
  end
  object TextLbl1: TTextLbl
    Left = 8
    Top = 76
    Width = 450
    Height = 120
    Text.Strings = (
      'A trustee of a closely held trust who does not tell the Corvath who the'
      'ultimate beneficiaries of a distribution are is liable for this tax.')
  end
end

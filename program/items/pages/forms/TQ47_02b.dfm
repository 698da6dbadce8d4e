object Q47_02b: TQ47_02b
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'A2 - Other Items - Part-Year Tax-Free Threshold'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 849
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object QuestionLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 200
    Text.Strings = (
      '<T1>During 2000-2001 did you receive an assessable pension, allowance<.>'
      '<T1>or payment from the social security agency or the Department of<.>'
      '<T1>Veterans'' Affairs?<.>'
      ''
      'Do not count youth allowance, newstart allowance, sickness allowance'
      'or special benefit.')
  end
end

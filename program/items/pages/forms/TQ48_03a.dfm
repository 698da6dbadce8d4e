object Q48_03a: TQ48_03a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'M1 - Other Items - Medicare Levy Reduction or Exemption'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 853
  VertScrollBar.Margin = 1
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 90
    Text.Strings = (
      '<S12;T1>Medicare levy exemption<.>'
      ''
      'Were you in a Medicare levy exemption category at any time during the'
      'period 1 July 2000 to 30 June 2001?')
  end
end

object Q15_10: TQ15_10
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '19 - Income - Foreign Source Income and Foreign Assets'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 0
  VertScrollBar.Margin = 1
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 290
    Text.Strings = (
      '<S12;T1>Item 19 - Foreign source income and foreign assets<.>'
      ''
      'Were you paid a foreign pension or annuity that is taxable in Australia'
      'and that has never had an undeducted purchase price?')
  end
end

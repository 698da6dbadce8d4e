object Q11_07a: TQ11_07a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '14 - Income - Net Income or Loss from Business'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 739
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 120
    Text.Strings = (
      '<S12;T1>Trading stock election<.>'
      ''
      '<T1>Did you elect to value some of your trading stock at LESS THAN cost'
      'price, market selling price, or replacement price?<.>')
  end
end

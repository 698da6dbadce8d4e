object Q16_01: TQ16_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '20 - Income - Rent'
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
      '<S12;T1>Item 20 - Rent<.>'
      ''
      'Did you earn rental income or was your property available for rent?'
      ''
      'Answer Yes only for rental income from property in Australia. Rent from'
      'property overseas is foreign source income (item 19).')
  end
end

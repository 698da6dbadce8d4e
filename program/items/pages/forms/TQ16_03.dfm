object Q16_03: TQ16_03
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
      'Do you have another rental property?'
      ''
      'Answer Yes to complete a rental property schedule for the next property.')
  end
end

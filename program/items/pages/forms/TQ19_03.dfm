object Q19_03: TQ19_03
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '22 - Income - Other Income'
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
      '<S12;T1>Item 22 - Other income<.>'
      ''
      'You have not chosen any category of other income.'
      ''
      'Did you receive any other income? Answer Yes to choose its categories.')
  end
end

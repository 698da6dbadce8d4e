object Q46_03: TQ46_03
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'A1 - Other Items - Under 18 Excepted Net Income'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 685
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 60
    Text.Strings = (
      '<T1>As you were aged 18 years or older at the end of the year this<.>'
      '<T1>item does not apply to you.<.>')
  end
end

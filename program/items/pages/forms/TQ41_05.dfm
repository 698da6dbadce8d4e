object Q41_05: TQ41_05
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T2 - Tax Offsets - Senior Australians'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 223
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 330
    Text.Strings = (
      '<T1>Your tax offset amount will be worked out for you at the assessment'
      'section.<.>')
  end
end

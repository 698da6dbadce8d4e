object Q47_04: TQ47_04
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'A2 - Other Items - Part-Year Tax-Free Threshold'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 556
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 40
    Text.Strings = (
      '<T1>Enter the net income you earned while you were a full-time student<.>'
      '<T1>in 2000-2001:<.>')
  end
  object TaxEdit1: TTaxEdit
    Left = 330
    Top = 56
    Width = 100
    Height = 21
    TabOrder = 0
    Tag = 869
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
  end
end

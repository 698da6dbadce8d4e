object Q38_01: TQ38_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T6 - Tax Offsets - Zone or Overseas Forces'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 827
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 110
    Text.Strings = (
      '<S12;T1>Zone tax offset<.>'
      ''
      '<T1>How many days did you live or work in a remote area between 1 July<.>'
      '<T1>2000 to 30 June 2001 (the 2001 tax year) ?<.>')
  end
  object Label1: TLabel
    Left = 8
    Top = 130
    Caption = 'Number of days'
  end
  object TaxEdit1: TTaxEdit
    Left = 360
    Top = 126
    Width = 90
    Height = 21
    TabOrder = 0
    Tag = 486
    MaxLength = 3
    NumericType = ntNumeric
    MaxVal = 365
    Validate = True
    ValidChars = '0..9'
    CorvathDataType = cvInteger
  end
end

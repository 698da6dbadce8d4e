object Q38_01a: TQ38_01a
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
      '<T1>How many days did you live or work in a remote area during 1 July 1999<.>'
      '<T1>to 30 June 2000 (the 2000 tax year), excluding (if eligible for an<.>'
      '<T1>overseas forces tax offset in the 2000 tax year) any days included in<.>'
      '<T1>the calculation of an overseas forces tax offset for the 2000 tax<.>'
      '<T1>year?<.>')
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
    Tag = 487
    MaxLength = 3
    NumericType = ntNumeric
    MaxVal = 366
    Validate = True
    ValidChars = '0..9'
    CorvathDataType = cvInteger
  end
end

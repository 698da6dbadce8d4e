object Q36_12: TQ36_12
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T1 - Tax Offsets - Child-Housekeeper'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 60
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 60
    Text.Strings = (
      '<S12;T1>Child-housekeeper<.>'
      ''
      '<T1>Enter the number of days during 2000-2001 you had a dependent child-<.>'
      '<T1>housekeeper:<.>')
  end
  object Label1: TLabel
    Left = 8
    Top = 84
    Caption = 'Number of days'
  end
  object TaxEdit1: TTaxEdit
    Left = 360
    Top = 80
    Width = 90
    Height = 21
    TabOrder = 0
    Tag = 472
    MaxLength = 3
    NumericType = ntNumeric
    MaxVal = 366
    Validate = True
    ValidChars = '0..9'
    CorvathDataType = cvInteger
  end
end

object Q36_11: TQ36_11
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T1 - Tax Offsets - Child-Housekeeper'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 5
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
      '<T1>Enter your child-housekeeper''s separate net income (SNI) for 2000-2001<.>'
      '<T1>here:<.>')
  end
  object Label1: TLabel
    Left = 8
    Top = 84
    Caption = 'Separate net income'
  end
  object TaxEdit1: TTaxEdit
    Left = 360
    Top = 80
    Width = 90
    Height = 21
    TabOrder = 0
    Tag = 470
    MaxLength = 8
    NumericType = ntNumeric
    ValidChars = '0..9,-'
    CorvathDataType = cvDollarNegative
  end
end

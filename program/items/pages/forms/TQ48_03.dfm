object Q48_03: TQ48_03
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'M1 - Other Items - Medicare Levy Reduction or Exemption'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 612
  VertScrollBar.Margin = 2
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 70
    Text.Strings = (
      '<S12;T1>Medicare levy exemption categories<.>'
      ''
      'Enter the number of days you were in each category during 2000-2001.'
      'Enter 365 for the full year.')
  end
  object Label1: TLabel
    Left = 8
    Top = 96
    Caption = '1  Blind pensioner, or you received the sickness allowance'
  end
  object TaxEdit1: TTaxEdit
    Left = 400
    Top = 92
    Width = 50
    Height = 21
    TabOrder = 0
    Tag = 517
    MaxLength = 3
    NumericType = ntNumeric
    MaxVal = 365
    Validate = True
    ValidChars = '0..9'
    CorvathDataType = cvAddressText
    OnKeyUp = DayKeyUp
  end
  object Label2: TLabel
    Left = 8
    Top = 126
    Caption = '2  Entitled to full free medical treatment (defence force or veterans)'
  end
  object TaxEdit2: TTaxEdit
    Left = 400
    Top = 122
    Width = 50
    Height = 21
    TabOrder = 1
    Tag = 518
    MaxLength = 3
    NumericType = ntNumeric
    MaxVal = 365
    Validate = True
    ValidChars = '0..9'
    CorvathDataType = cvAddressText
    OnKeyUp = DayKeyUp
  end
  object Label3: TLabel
    Left = 8
    Top = 156
    Caption = '3  Not a resident of Australia for tax purposes'
  end
  object TaxEdit3: TTaxEdit
    Left = 400
    Top = 152
    Width = 50
    Height = 21
    TabOrder = 2
    Tag = 519
    MaxLength = 3
    NumericType = ntNumeric
    MaxVal = 365
    Validate = True
    ValidChars = '0..9'
    CorvathDataType = cvAddressText
    OnKeyUp = DayKeyUp
  end
  object Label4: TLabel
    Left = 8
    Top = 186
    Caption = '4  Resident of Norfolk Island'
  end
  object TaxEdit4: TTaxEdit
    Left = 400
    Top = 182
    Width = 50
    Height = 21
    TabOrder = 3
    Tag = 520
    MaxLength = 3
    NumericType = ntNumeric
    MaxVal = 365
    Validate = True
    ValidChars = '0..9'
    CorvathDataType = cvAddressText
    OnKeyUp = DayKeyUp
  end
  object Label5: TLabel
    Left = 8
    Top = 216
    Caption = '5  Member of a diplomatic mission or consular post, or family member'
  end
  object TaxEdit5: TTaxEdit
    Left = 400
    Top = 212
    Width = 50
    Height = 21
    TabOrder = 4
    Tag = 521
    MaxLength = 3
    NumericType = ntNumeric
    MaxVal = 365
    Validate = True
    ValidChars = '0..9'
    CorvathDataType = cvAddressText
    OnKeyUp = DayKeyUp
  end
  object Label6: TLabel
    Left = 8
    Top = 246
    Caption = '6  Holder of a Medicare entitlement statement (no Medicare benefits)'
  end
  object TaxEdit6: TTaxEdit
    Left = 400
    Top = 242
    Width = 50
    Height = 21
    TabOrder = 5
    Tag = 522
    MaxLength = 3
    NumericType = ntNumeric
    MaxVal = 365
    Validate = True
    ValidChars = '0..9'
    CorvathDataType = cvAddressText
    OnKeyUp = DayKeyUp
  end
end

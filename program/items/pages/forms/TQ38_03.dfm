object Q38_03: TQ38_03
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T6 - Tax Offsets - Zone or Overseas Forces'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 830
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 90
    Text.Strings = (
      '<S12;T1>Days in each zone<.>'
      ''
      'Enter the days you lived or worked in each zone over 1 July 2000 to 30'
      'June 2001 and the first tax year of your continuous period in a remote'
      'area. You entered <V927> days: the days of the zones must add up to'
      'that total.')
    OnScreenTag = TextLbl1ScreenTag
  end
  object Label3: TLabel
    Left = 8
    Top = 112
    Caption = 'Zone A'
  end
  object TaxEdit1: TTaxEdit
    Left = 360
    Top = 108
    Width = 90
    Height = 21
    TabOrder = 0
    Tag = 488
    MaxLength = 3
    NumericType = ntNumeric
    MaxVal = 366
    Validate = True
    ValidChars = '0..9'
    CorvathDataType = cvInteger
    OnKeyUp = DayKeyUp
  end
  object Label4: TLabel
    Left = 8
    Top = 142
    Caption = 'Zone B'
  end
  object TaxEdit2: TTaxEdit
    Left = 360
    Top = 138
    Width = 90
    Height = 21
    TabOrder = 1
    Tag = 489
    MaxLength = 3
    NumericType = ntNumeric
    MaxVal = 366
    Validate = True
    ValidChars = '0..9'
    CorvathDataType = cvInteger
    OnKeyUp = DayKeyUp
  end
  object Label5: TLabel
    Left = 8
    Top = 172
    Caption = 'Special areas'
  end
  object TaxEdit3: TTaxEdit
    Left = 360
    Top = 168
    Width = 90
    Height = 21
    TabOrder = 2
    Tag = 490
    MaxLength = 3
    NumericType = ntNumeric
    MaxVal = 366
    Validate = True
    ValidChars = '0..9'
    CorvathDataType = cvInteger
    OnKeyUp = DayKeyUp
  end
  object Label1: TLabel
    Left = 8
    Top = 206
    Caption = 'Total days'
  end
  object Label2: TLabel
    Left = 420
    Top = 206
    Caption = '0'
  end
end

object Q48_05a: TQ48_05a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'M1 - Other Items - Medicare Levy Reduction or Exemption'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 857
  VertScrollBar.Margin = 2
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 110
    Text.Strings = (
      '<S12;T1>Full exemption - categories 5 or 6<.>'
      ''
      'You were in category 5 or 6 for <V927> days. You are fully exempt for'
      'the days on which you had no dependants or all your dependants were'
      'also exempt. Enter the number of days for each condition.')
    OnScreenTag = TextLbl1ScreenTag
  end
  object Label1: TLabel
    Left = 8
    Top = 136
    Caption = 'Days on which you had no dependants'
  end
  object TaxEdit1: TTaxEdit
    Left = 400
    Top = 132
    Width = 50
    Height = 21
    TabOrder = 0
    Tag = 880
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
    Top = 170
    Caption = 'Days on which all your dependants were also exempt'
  end
  object TaxEdit2: TTaxEdit
    Left = 400
    Top = 166
    Width = 50
    Height = 21
    TabOrder = 1
    Tag = 879
    MaxLength = 3
    NumericType = ntNumeric
    MaxVal = 365
    Validate = True
    ValidChars = '0..9'
    CorvathDataType = cvAddressText
    OnKeyUp = DayKeyUp
  end
end

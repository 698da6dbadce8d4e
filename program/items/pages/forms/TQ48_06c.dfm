object Q48_06c: TQ48_06c
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'M1 - Other Items - Medicare Levy Reduction or Exemption'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 855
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
      '<S12;T1>Half levy - spouse for part of the year<.>'
      ''
      'You were in category 1 or 2 for <V927> days, <V928> of them without a'
      'full exemption. You pay half the levy for the days on which one of the'
      'conditions below applied. Enter the number of days for each condition.')
    OnScreenTag = TextLbl1ScreenTag
  end
  object Label1: TLabel
    Left = 8
    Top = 136
    Caption = 'Days with no spouse, but dependants who were not exempt'
  end
  object TaxEdit1: TTaxEdit
    Left = 400
    Top = 132
    Width = 50
    Height = 21
    TabOrder = 0
    Tag = 876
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
    Caption = 'Days your spouse was not exempt and not liable to the levy'
  end
  object TaxEdit2: TTaxEdit
    Left = 400
    Top = 166
    Width = 50
    Height = 21
    TabOrder = 1
    Tag = 877
    MaxLength = 3
    NumericType = ntNumeric
    MaxVal = 365
    Validate = True
    ValidChars = '0..9'
    CorvathDataType = cvAddressText
    OnKeyUp = DayKeyUp
  end
end

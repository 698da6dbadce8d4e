object Q36_08: TQ36_08
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T1 - Tax Offsets  - Spouse'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 1174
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
      '<S12;T1>Dependent spouse<.>'
      ''
      '<T1>Enter the date during 2000-2001 your spouse:<.>')
  end
  object Label1: TLabel
    Left = 8
    Top = 84
    Caption = 'became a dependant for tax offset purposes'
  end
  object TaxEdit1: TTaxEdit
    Left = 330
    Top = 80
    Width = 90
    Height = 21
    TabOrder = 0
    Tag = 467
    MaxLength = 10
    NumericType = ntDate
    ValidChars = '0..9,/'
    CorvathDataType = cvDate8
  end
  object Label2: TLabel
    Left = 8
    Top = 116
    Caption = 'ceased to be a dependant for tax offset purposes'
  end
  object TaxEdit2: TTaxEdit
    Left = 330
    Top = 112
    Width = 90
    Height = 21
    TabOrder = 1
    Tag = 468
    MaxLength = 10
    NumericType = ntDate
    ValidChars = '0..9,/'
    CorvathDataType = cvDate8
  end
  object TextLbl2: TTextLbl
    Left = 8
    Top = 150
    Width = 450
    Height = 50
    Text.Strings = (
      'Leave a date blank when your spouse was a dependant from the start, or'
      'until the end, of the period you had a spouse.')
  end
end

object Qr6_03: TQr6_03
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T5 - Tax Offsets - Superannuation Contributions for Spouse'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 826
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 80
    Text.Strings = (
      '<S12;T1>T5 - Superannuation contributions for your spouse<.>'
      ''
      'Enter the total of the contributions you made in 2000-2001 to a'
      'complying superannuation fund or a retirement savings account on'
      'behalf of your spouse.')
  end
  object Label1: TLabel
    Left = 8
    Top = 104
    Caption = 'Total contributions for your spouse'
  end
  object TaxEdit1: TTaxEdit
    Left = 300
    Top = 100
    Width = 90
    Height = 21
    TabOrder = 0
    Tag = 218
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 999999
    Validate = True
    CorvathDataType = cvAddressText
  end
end

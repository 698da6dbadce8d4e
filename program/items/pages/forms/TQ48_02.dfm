object Q48_02: TQ48_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'M1 - Other Items - Medicare Levy Reduction or Exemption'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 851
  VertScrollBar.Margin = 2
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 150
    Text.Strings = (
      '<S12;T1>Medicare levy reduction<.>'
      ''
      'You may be eligible for a reduction of the levy because of your family'
      'income if you had a spouse, were a sole parent or were entitled to a'
      'dependent child or student offset.'
      ''
      'Enter the number of dependent children or students you had during'
      '2000-2001 for Medicare levy reduction purposes.')
  end
  object Label1: TLabel
    Left = 8
    Top = 176
    Caption = 'Number of dependent children or students'
  end
  object TaxEdit1: TTaxEdit
    Left = 300
    Top = 172
    Width = 40
    Height = 21
    TabOrder = 0
    Tag = 113
    MaxLength = 2
NumericType = ntNumeric
ValidChars = '0..9'
  end
end

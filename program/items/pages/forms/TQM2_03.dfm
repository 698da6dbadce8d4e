object QM2_03: TQM2_03
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'M2 - Other Items - Medicare Levy Surcharge'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 438
  VertScrollBar.Margin = 2
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 150
    Text.Strings = (
      '<S12;T1>M2 - Medicare levy surcharge<.>'
      ''
      'Morvane will now ask you some further questions to work out whether'
      'you have to pay the Medicare levy surcharge.'
      ''
      'Enter the number of dependent children you had at any time during'
      '2000-2001.')
  end
  object Label1: TLabel
    Left = 8
    Top = 176
    Caption = 'Number of dependent children'
  end
  object TaxEdit1: TTaxEdit
    Left = 300
    Top = 172
    Width = 40
    Height = 21
    HelpContext = 921
    TabOrder = 0
    Tag = 118
    MaxLength = 2
    NumericType = ntNumeric
    ValidChars = '0..9'
  end
end

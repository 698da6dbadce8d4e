object QCGT_18b: TQCGT_18b
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Section 4d Non-assessable payments'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 64
  VertScrollBar.Range = 440
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object DescLabel: TLabel
    Left = 8
    Top = 4
    Width = 434
    Height = 16
    AutoSize = False
    Caption = 'No Asset Selected'
    Font.Name = 'Arial'
    Font.Height = -12
    Font.Style = [fsBold]
  end
  object GroupLbl: TLabel
    Left = 8
    Top = 24
    Caption = 'Section 4d - Non-assessable payments from the unit trust'
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
  end
  object EventLbl: TLabel
    Left = 8
    Top = 44
    Caption = 'E4 - Capital payment for trust interest'
  end
  object BodyLbl: TTextLbl
    Left = 8
    Top = 62
    Width = 442
    Height = 32
    Text.Strings = (
      'Enter each non-assessable payment the unit trust made to you, one'
      'payment a row, with its parts as the trust''s statement shows them.')
  end
  object XGrid1: TXGrid
    Tag = 1193
    Left = 8
    Top = 100
    Width = 434
    Height = 206
    ColCount = 8
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 8
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 0
    OnClick = XGrid1Click
    ColWidths = (
      80
      -1
      150
      80
      80
      80
      80
      80)
    TitleLines = 3
    Display.Strings = (
      'Date of'#13'Payment|2|2|10|0|F|F|0|||||-1|0|F|F|'
      'Date of'#13'CGT event|2|2|10|0|T|F|0|||||-1|0|F|F|'
      'Description|2|0|40|0|F|F|0|||||-1|0|F|F|'
      'Total non-'#13'assessable'#13'amount|2|1|8|0|F|F|0|F||||-1|0|F|F|'
      'CGT'#13'concession'#13'amounts|2|1|8|0|F|F|0|F||||-1|0|F|F|'
      'Tax'#13'free'#13'amounts|2|1|8|0|F|F|0|F||||-1|0|F|F|'
      'Tax'#13'exempted'#13'amounts|2|1|8|0|F|F|0|F||||-1|0|F|F|'
      'Tax'#13'deferred'#13'amounts|2|1|8|0|F|F|0|T||||-1|0|F|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 307
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
  object YBLbl: TTextLbl
    Left = 8
    Top = 336
    Width = 442
    Height = 64
    Color = 9502719
    Text.Strings = (
      '<s1>Enter the date the trust made the payment.'
      '<s2>The date of the CGT event is worked out from the date of payment.'
      '<s3>Describe the payment, for example the distribution it came with.'
      '<s4>Enter the total non-assessable amount of the payment.'
      '<s5>Enter the CGT concession amount. It applies only to payments made on or'
      'after 21 September 1999.'
      '<s6>Enter the tax-free amount. It applies only to payments made on or after'
      '18 December 1986.'
      '<s7>Enter the tax-exempted amount. It applies only to payments made on or'
      'after 1 July 1990.'
      '<s8>Enter the tax-deferred amount.')
  end
  object TaxEdit1: TTaxEdit
    Left = 8
    Top = 410
    Width = 121
    Height = 21
    TabOrder = 1
    Text = 'DO NOT DELETE'
    Visible = False
  end
end

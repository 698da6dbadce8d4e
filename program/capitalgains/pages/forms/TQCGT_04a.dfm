object QCGT_04a: TQCGT_04a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Section 4b Trust distribution'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 251
  VertScrollBar.Range = 400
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
    Caption = 'Section 4b - Capital gain as part of a trust distribution'
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
  end
  object NetIncLabel: TLabel
    Left = 8
    Top = 52
    Caption = 'Net income from the trust:'
  end
  object NetIncEdit: TTaxEdit
    Tag = 1171
    Left = 200
    Top = 48
    Width = 90
    Height = 21
    TabOrder = 0
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
  end
  object XGrid1: TXGrid
    Tag = 1192
    Left = 8
    Top = 78
    Width = 434
    Height = 222
    ColCount = 11
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 8
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 1
    OnClick = XGrid1Click
    ColWidths = (
      80
      80
      80
      90
      80
      80
      90
      80
      80
      90
      90)
    TitleLines = 4
    Display.Strings = (
      'Distribution'#13'period'#13'ending|2|2|10|0|F|F|0|||||-1|0|F|F|'
      'Indexed gain'#13'collectable|2|1|8|0|F|F|0|F||||-1|0|F|F|'
      'Indexed gain'#13'other|2|1|8|0|F|F|0|F||||-1|0|F|F|'
      'Indexed gain'#13'small business'#13'active asset|2|1|8|0|F|F|0|F||||-1|0|F|F|'
      'Discount gain'#13'collectable|2|1|8|0|F|F|0|F||||-1|0|F|F|'
      'Discount gain'#13'other|2|1|8|0|F|F|0|F||||-1|0|F|F|'
      'Discount gain'#13'small business'#13'active asset|2|1|8|0|F|F|0|F||||-1|0|F|F|'
      'Other gain'#13'collectable|2|1|8|0|F|F|0|F||||-1|0|F|F|'
      'Other gain'#13'other|2|1|8|0|F|F|0|F||||-1|0|F|F|'
      'Other gain'#13'small business'#13'active asset|2|1|8|0|F|F|0|F||||-1|0|F|F|'
      'Net capital'#13'gain from'#13'the trust|2|1|8|0|F|F|0|F||||-1|0|F|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 301
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
  object TextLbl1: TTextLbl
    Left = 8
    Top = 328
    Width = 442
    Height = 64
    Text.Strings = (
      'Enter a row for each distribution: the date its period ended, the'
      'capital gain in it by method and kind of asset, and the net capital'
      'gain from the trust. The net capital gain of each row is worked out'
      'again from the other amounts when you click in the table.')
  end
  object TaxEdit1: TTaxEdit
    Left = 8
    Top = 380
    Width = 121
    Height = 21
    TabOrder = 2
    Text = 'DO NOT DELETE'
    Visible = False
  end
end

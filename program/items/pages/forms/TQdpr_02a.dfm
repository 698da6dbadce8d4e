object Qdpr_02a: TQdpr_02a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Depreciation'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 1138
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TitleLbl: TTextLbl
    Left = 8
    Top = 4
    Width = 450
    Height = 20
    Text.Strings = (
      '<S12;T1>Depreciation - low-value pool worksheet<.>')
  end
  object XGrid1: TXGrid
    Tag = 1100
    Left = 8
    Top = 28
    Width = 450
    Height = 170
    ColCount = 10
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 6
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    ParentShowHint = False
    TabOrder = 0
    TitleLines = 3
    ColWidths = (
      90
      46
      78
      71
      58
      73
      60
      60
      75
      71)
    Display.Strings = (
      'Description of'#13'LVP'#13'LCP|0|0|40|0|F|F|0|||||-1|0|F|F|'
      'Class of plant|0|0|3|0|F|T|1||||2|1|2|LVP - low undeducted-cost plant|LCP - low-cost plant|F|F|'
      'UDC of LVP'#13'/'#13'Cost of LCP|1|1|3|0|F|F|0|F|0|999||-1|0|F|F|'
      'Adjustment to cost|1|1|3|0|F|F|0|F|0|999||-1|0|F|F|'
      'Adjusted Cost|1|1|4|0|F|F|0|F|0|9999||-1|0|F|F|'
      'Assessable income use (%)|1|1|8|0|F|F|2|F|0|100||-1|0|T|F|'
      'Reduced cost of LVP|1|1|3|0|F|F|0|F|0|999||-1|0|F|F|'
      'Reduced cost of LCP|1|1|3|0|F|F|0|F|0|999||-1|0|F|F|'
      'Termination value|1|1|4|0|F|F|0|F|0|9999||-1|0|F|F|'
      'Reduced termination value|1|1|4|0|F|F|0|F|0|9999||-1|0|F|F|')
    OnClick = XGrid1Click
    OnRowsChanged = XGrid1RowsChanged
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 199
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
  object HelpLbl: TTextLbl
    Left = 8
    Top = 230
    Width = 450
    Height = 60
    Color = 9502719
    Text.Strings = (
      '<s1>What the item is.'
      '<s2>LVP for low undeducted-cost plant, LCP for low-cost plant.'
      '<s3>For LVP its undeducted cost at the start of the year, for LCP its cost.'
      '<s4>An adjustment to the cost of low-cost plant.'
      '<s5>The cost of low-cost plant less its adjustment.'
      '<s6>The part of the item''s use that earns assessable income; blank'
      'counts as 100.'
      '<s7>The undeducted cost of LVP times the assessable use.'
      '<s8>The adjusted cost of LCP times the assessable use.'
      '<s9>What you received for an item that left the pool.'
      '<s10>The termination value times the assessable use.')
  end
  object DoNotDeleteEdit: TTaxEdit
    Left = 400
    Top = 4
    Width = 40
    Height = 21
    TabOrder = 1
    Text = 'DO NOT DELETE'
    Visible = False
  end
end

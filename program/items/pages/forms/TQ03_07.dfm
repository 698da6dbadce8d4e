object Q03_07: TQ03_07
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Salary and Wages'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 0
  VertScrollBar.Margin = 2
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 60
    Text.Strings = (
      '<S12;T1>Payment summaries<.>'
      ''
      'Enter the details of each payment summary on one line of the table.')
  end
  object XGrid1: TXGrid
    Tag = 404
    Left = 8
    Top = 80
    Width = 450
    Height = 156
    ColCount = 6
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 6
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 0
    TitleLines = 3
    ColWidths = (
      92
      93
      60
      55
      55
      70)
    Display.Strings = (
      'Payer''s ABN'#13'(Sent to the'#13'Corvath)|0|3|11|0|F|F|0|||||-1|0|F|F|'
      'Name|0|0|30|0|T|F|0|||||-1|0|F|F|'
      'Gross'#13'Salary|1|1|8|0|F|F|0|F||||-1|0|F|F|'
      'Lump'#13'Sum A|1|1|8|0|F|F|0|F||||-1|0|F|F|'
      'Lump'#13'Sum B|1|1|8|0|F|F|0|F||||-1|0|F|F|'
      'Tax'#13'Withheld|1|1|11|0|F|F|2|F|0|99999999||-1|0|F|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 237
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
end

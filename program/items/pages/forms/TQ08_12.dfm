object Q08_12: TQ08_12
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Attributed Personal Services Income'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 0
  VertScrollBar.Margin = 2
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 80
    Text.Strings = (
      '<S12;T1>Item 8 - Attributed personal services income<.>'
      ''
      'Enter on one line for each personal services entity the income attributed'
      'to you and the tax withheld. Do not repeat tax already shown elsewhere.')
  end
  object XGrid1: TXGrid
    Tag = 102
    Left = 8
    Top = 96
    Width = 450
    Height = 150
    ColCount = 4
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 6
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    ParentShowHint = False
    TabOrder = 0
    TitleLines = 3
    OnSetEditText = XGrid1SetEditText
    ColWidths = (
      99
      161
      77
      90)
    Display.Strings = (
      'Personal'#13'services entity'#13'ABN|0|3|11|0|F|F|0|||||-1|0|F|F|'
      'Personal services'#13'entity name'#13'(sent to Corvath)|0|0|44|0|F|F|0|||||-1|0|F|F|'
      'Attributed'#13'PSI|1|1|8|0|F|F|0|F||||-1|0|F|F|'
      'Tax withheld|1|1|10|0|F|F|2|F||||-1|0|F|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 247
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
end

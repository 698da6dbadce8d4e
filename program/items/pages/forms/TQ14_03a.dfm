object Q14_03a: TQ14_03a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '18 - Income - Foreign Entities'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 0
  VertScrollBar.Margin = 1
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 80
    Text.Strings = (
      '<S12;T1>Item 18 - Foreign entities<.>'
      ''
      'Enter each non-resident trust to which you caused a transfer, with the'
      'names of its trustees and the foreign income attributed to you. The'
      'names are sent to the Corvath in a schedule of additional information.')
  end
  object XGrid1: TXGrid
    Tag = 840
    Left = 8
    Top = 96
    Width = 450
    Height = 170
    ColCount = 3
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 8
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    ParentShowHint = False
    TabOrder = 0
    TitleLines = 2
    OnSetEditText = XGrid1SetEditText
    ColWidths = (
      164
      164
      100)
    Display.Strings = (
      'Name of'#13'non-resident trust|0|0|30|0|F|F|0|||||-1|0|F|F|'
      'Name of'#13'trustee or trustees|0|0|30|0|F|F|0|||||-1|0|F|F|'
      'Attributed'#13'Foreign Income|1|1|8|0|F|F|0|F|0|99999999||-1|0|F|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 266
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
end

object Q14_04: TQ14_04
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
      'Enter each controlled foreign company in which you had an interest, with'
      'the foreign income attributed to you from it.')
  end
  object XGrid1: TXGrid
    Tag = 839
    Left = 8
    Top = 96
    Width = 450
    Height = 170
    ColCount = 2
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 8
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    ParentShowHint = False
    TabOrder = 0
    TitleLines = 3
    OnSetEditText = XGrid1SetEditText
    ColWidths = (
      291
      138)
    Display.Strings = (
      'Name of'#13'controlled foreign company'#13'(Not sent to the Corvath)|0|0|30|0|F|F|0|||||-1|0|F|F|'
      'Attributed foreign'#13'income'#13'amount|1|1|8|0|F|F|0|F|0|99999999||-1|0|F|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 266
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
end

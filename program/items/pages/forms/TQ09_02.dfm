object Q09_02: TQ09_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Gross Interest'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 0
  VertScrollBar.Margin = 2
  OnDestroy = FormDestroy
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 80
    Text.Strings = (
      '<S12;T1>Item 10 - Gross interest<.>'
      ''
      'Enter the interest you received or were credited with from Australian'
      'sources. For a joint account enter only your share.')
  end
  object XGrid1: TXGrid
    Tag = 409
    Left = 8
    Top = 96
    Width = 450
    Height = 150
    ColCount = 3
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 6
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    ParentShowHint = False
    TabOrder = 0
    TitleLines = 2
    OnSetEditText = XGrid1SetEditText
    ColWidths = (
      230
      100
      110)
    Display.Strings = (
      'Description'#13'(Not sent to the Corvath)|0|0|30|0|F|F|0|||||-1|0|F|F|'
      'Gross Interest'#13'Rec''d/Cred''d|1|1|8|0|F|F|0|F||||-1|0|F|F|'
      'TFN Amounts'#13'Withheld|1|1|11|0|F|F|2|F||||-1|0|F|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 247
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
end

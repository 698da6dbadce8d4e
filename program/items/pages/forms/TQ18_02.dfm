object Q18_02: TQ18_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '21 - Income - Bonuses from Life Insurance Companies and Friendly Societies'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 0
  VertScrollBar.Margin = 2
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 92
    Text.Strings = (
      '<S12;T1>Item 21 - Bonuses from life insurance companies and'
      'friendly societies<.>'
      ''
      'Enter each assessable bonus you received, one line for each company or'
      'society. A line holds either a life insurance company bonus or a friendly'
      'society bonus.')
  end
  object XGrid1: TXGrid
    Tag = 429
    Left = 8
    Top = 108
    Width = 450
    Height = 190
    ColCount = 3
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 8
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 0
    TitleLines = 3
    OnSetEditText = XGrid1SetEditText
    ColWidths = (
      210
      110
      110)
    Display.Strings = (
      'Description|0|0|30|42901|F|F|0|||||-1|0|F|F|'
      'Bonuses from Life Insurance Companies|1|1|8|42902|F|F|0|F||||-1|0|F|F|'
      'Bonuses from Friendly Societies|1|1|8|42902|F|F|0|F||||-1|0|F|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 299
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
end

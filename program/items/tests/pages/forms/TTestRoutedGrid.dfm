object TestRoutedGrid: TTestRoutedGrid
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Test payments'
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 4254
  PixelsPerInch = 96
  TextHeight = 13
  object XGrid1: TXGrid
    Tag = 410
    Left = 8
    Top = 16
    Width = 450
    Height = 110
    ColCount = 6
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 4
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    ParentShowHint = False
    TabOrder = 0
    OnClick = XGrid1Click
    OnEnter = XGrid1Enter
    OnKeyDown = XGrid1KeyDown
    ColWidths = (
      90
      60
      40
      80
      80
      90)
    RowAutoInc = False
    Display.Strings = (
      'Payer|0|0|30|0|T|F|0|||||-1|0|F|F|'
      'Date|0|0|10|0|T|F|0|||||-1|0|F|F|'
      'Kind|0|0|3|0|T|F|0|||||-1|0|F|F|'
      'Gross|1|1|10|0|F|F|2|F|0|99999999||-1|0|F|F|'
      'Tax|1|1|10|0|F|F|2|F|0|99999999||-1|0|F|F|'
      'Note|0|0|20|0|F|F|0|||||-1|0|F|F|')
  end
  object HelpLbl: TTextLbl
    Left = 8
    Top = 140
    Width = 450
    Height = 60
    Text.Strings = (
      '<s1>The gross amount paid to you.'
      '<s2>The tax withheld from it.'
      '<s3>A note of your own.')
  end
end

object QCGT_66: TQCGT_66
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '17 - Income - Capital gains and capital losses'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 35
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object HeadingLabel: TLabel
    Left = 8
    Top = 4
    Caption = 'Scrip for scrip roll-over relief'
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
  end
  object XGrid1: TXGrid
    Left = 8
    Top = 26
    Width = 450
    Height = 250
    ColCount = 7
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 10
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 0
    OnClick = XGrid1Click
    OnEnter = XGrid1Enter
    OnKeyDown = XGrid1KeyDown
    OnKeyUp = XGrid1KeyUp
    RowAutoInc = False
    TitleLines = 5
    ColWidths = (
      107
      75
      75
      94
      75
      0
      0)
    Display.Strings = (
      'Description'#13'(not sent to the Corvath)|0|0|40|0|T|F|0||||0|0|0|F|F|'
      'Cost base of interest exchanged|1|1|10|0|T|F|0|F||||0|0|F|F|'
      'Market value of replace'#13'-ment interests|1|1|10|0|F|F|0|F||||0|0|F|F|'
      'Amount of cash'#13'and other'#13'consideration'#13'received|1|1|10|0|F|F|0|F||||0|0|F|F|'
      'Total capital proceeds|1|1|10|0|T|F|0|F||||0|0|F|F|'
      'Wsheet|0|0|3|0|T|F|0||||0|0|0|F|F|'
      'Number|0|0|3|0|T|F|0||||0|0|0|F|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 277
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
  object YBLbl: TTextLbl
    Left = 8
    Top = 304
    Width = 450
    Height = 48
    Color = 9502719
    Text.Strings = (
      '<s1>The name of the entity previously entered is displayed.'
      '<s2>The cost base of the original interests you exchanged is displayed,'
      'whether or not full roll-over was available.'
      '<s3>Enter the market value of the replacement interests you acquired.'
      'Market value plus other consideration must equal total capital proceeds.'
      '<s4>Enter the cash and other consideration you received, not counting any'
      'amount already in the previous column. Market value plus other'
      'consideration must equal total capital proceeds.'
      '<s5>The amount of capital proceeds previously entered is displayed.')
  end
end

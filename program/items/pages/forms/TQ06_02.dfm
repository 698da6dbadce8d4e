object Q06_02: TQ06_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Australian Annuities and Superannuation Pensions'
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
      '<S12;T1>Item 7 - Australian annuities and superannuation pensions<.>'
      ''
      'Enter each annuity or pension on one line, with the details shown on your'
      'payment summaries or on the statements of the annuity or pension provider.')
  end
  object XGrid1: TXGrid
    Tag = 408
    Left = 8
    Top = 96
    Width = 450
    Height = 150
    ColCount = 10
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 6
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    ParentShowHint = False
    TabOrder = 0
    TitleLines = 2
    OnKeyDown = XGrid1KeyDown
    OnSetEditText = XGrid1SetEditText
    ColWidths = (
      230
      90
      110
      -1
      -1
      -1
      -1
      -1
      -1
      -1)
    Display.Strings = (
      'Description'#13'(Sent to the Corvath)|0|0|36|0|F|F|0|||||-1|0|F|F|'
      'Amount'#13'Received|1|1|8|0|F|F|0|F||||-1|0|F|F|'
      'Tax'#13'Withheld|1|1|10|0|F|F|2|F|0|99999999||-1|0|F|F|'
      '|1|1|8|0|T|F|0|F||||-1|0|F|F|'
      '|0|0|1|0|T|F|0|||||-1|0|F|F|'
      '|1|1|8|0|T|F|0|F||||-1|0|F|F|'
      '|1|1|8|0|T|F|0|F||||-1|0|F|F|'
      '|0|2|10|0|T|F|0|||||-1|0|F|F|'
      '|1|1|8|0|T|F|0|F||||-1|0|F|F|'
      '|1|1|8|0|T|F|0|F||||-1|0|F|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 247
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
end

object QCGT_64: TQCGT_64
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '17 - Income - Capital gains and capital losses'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 34
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object HeadingLabel: TLabel
    Left = 8
    Top = 4
    Caption = 'Small business concession elections'
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
  end
  object TextLbl1: TTextLbl
    Left = 8
    Top = 24
    Width = 450
    Height = 47
    Text.Strings = (
      'Each gain from an active asset is listed below. Enter against it the'
      'small business concessions you elect: the 50% active asset reduction'
      '(SBAAR), the retirement exemption (SBRE) and the roll-over (SBRO).')
  end
  object XGrid1: TXGrid
    Tag = 801
    Left = 8
    Top = 75
    Width = 450
    Height = 200
    ColCount = 9
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 2
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 0
    OnEnter = XGrid1Enter
    OnKeyDown = XGrid1KeyDown
    OnKeyUp = XGrid1KeyUp
    RowAutoInc = False
    TitleLines = 3
    ColWidths = (
      120
      52
      59
      52
      52
      52
      52
      0
      0)
    Display.Strings = (
      'Description|0|0|40|0|T|F|0||||0|0|0|F|F|'
      'Indexed'#13'Gain|1|1|10|0|T|F|2|F||||0|0|T|F|'
      'Discount'#13'Gain|1|1|10|0|T|F|2|F||||0|0|T|F|'
      'Other'#13'Gain|1|1|10|0|T|F|2|F||||0|0|T|F|'
      'SBAAR|1|1|10|0|F|F|2|F||||0|0|F|F|'
      'SBRE|1|1|10|0|F|F|2|F||||0|0|F|F|'
      'SBRO|1|1|10|0|F|F|2|F||||0|0|F|F|'
      'Wsheet|0|0|3|0|T|F|0||||0|0|0|F|F|'
      'Number|0|0|3|0|T|F|0||||0|0|0|F|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 276
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
end

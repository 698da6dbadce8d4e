object QCGT_56: TQCGT_56
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Unapplied losses'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 100
    Text.Strings = (
      '<T1>Collection of unapplied net capital losses data.<.>'
      ''
      'Enter, for each income year, the net capital losses of earlier years'
      'that you have not yet applied against capital gains. Keep losses from'
      'collectables apart from losses from other assets: a loss from'
      'collectables may only reduce a capital gain from collectables.')
  end
  object XGrid1: TXGrid
    Tag = 919
    Left = 8
    Top = 116
    Width = 450
    Height = 152
    ColCount = 3
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 6
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 0
    OnKeyDown = XGrid1KeyDown
    OnKeyUp = XGrid1KeyUp
    RowAutoInc = False
    TitleLines = 3
    ColWidths = (
      130
      150
      150)
    Display.Strings = (
      'Year ended 30 June|0|0|20|0|T|F|0|||||-1|0|F|F|'
      'Unapplied net capital'#13'losses from'#13'collectables|1|1|10|0|F|F|0|F||||-1|0|F|F|'
      'Unapplied net capital'#13'losses from'#13'other assets|1|1|10|0|F|F|0|F||||-1|0|F|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 269
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
end

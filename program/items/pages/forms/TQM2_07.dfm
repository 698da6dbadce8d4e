object QM2_07: TQM2_07
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'M2 - Other Items - Medicare Levy Surcharge'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 451
  VertScrollBar.Margin = 2
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 110
    Text.Strings = (
      '<S12;T1>M2 - Medicare levy surcharge<.>'
      ''
      'You have entered the health fund ID OTH. Enter the name of the private'
      'health insurance fund in the Other Fund Details column of each line'
      'with the fund ID OTH.'
      ''
      'The other lines are shown for your information only.')
  end
  object XGrid1: TXGrid
    Tag = 972
    Left = 8
    Top = 124
    Width = 450
    Height = 150
    ColCount = 6
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 5
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    ParentShowHint = False
    TabOrder = 0
    RowAutoInc = False
    TitleLines = 2
    OnKeyDown = XGrid1KeyDown
    OnSetEditText = XGrid1SetEditText
    ColWidths = (
      66
      66
      18
      38
      92
      128)
    Display.Strings = (
      'Start'#13'Date|2|2|10|0|T|F|0|||||-1|0|F|F|'
      'End'#13'Date|2|2|10|0|T|F|0|||||-1|0|F|F|'
      'C|2|0|1|0|T|F|1|A,H,C||||-1|0|F|F|'
      'Fund'#13'ID|2|0|3|0|T|F|1|||||-1|0|F|F|'
      'M''ship'#13'No.|2|0|15|0|T|F|1|||||-1|0|F|F|'
      'Other Fund'#13'Details|2|0|30|0|F|F|0| ,A..Z,a..z,0..9,||||-1|0|F|F|')
  end
end

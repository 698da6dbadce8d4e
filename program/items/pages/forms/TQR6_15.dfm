object QR6_15: TQR6_15
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T4 - Tax Offsets - 30% Private Health Insurance Rebate'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 451
  OnCreate = ChildFormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 60
    Text.Strings = (
      'You entered the fund ID <T1>OTH<.> for a health fund that has no'
      'identification code. Enter the name of that fund in the <T1>Other Fund'
      'Details<.> column of its row.'
      'The rows of listed funds are shown for your information only.')
  end
  object XGrid1: TXGrid
    Tag = 813
    Left = 8
    Top = 76
    Width = 450
    Height = 176
    ColCount = 13
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 2
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    ParentShowHint = False
    TabOrder = 0
    OnClick = XGrid1Click
    ColWidths = (
      72
      72
      24
      40
      96
      84
      90
      52
      115
      48
      44
      60
      160)
    TitleLines = 3
    Display.Strings = (
      'Start'#13'Date|2|2|10|0|T|F|0|||||-1|0|F|F|'
      'End'#13'Date|2|2|10|0|T|F|0|||||-1|0|F|F|'
      'C|2|0|1|0|T|F|1|||||-1|0|F|F|'
      'Fund'#13'ID|2|0|3|0|T|F|1|||||-1|0|F|F|'
      'M''ship'#13'No.|2|0|15|0|T|F|1|||||-1|0|F|F|'
      'Amount shown'#13'at G|2|1|5|0|T|F|0|F||||-1|0|F|F|'
      'Total Premium'#13'Paid|2|1|5|0|T|F|0|F||||-1|0|F|F|'
      'M''care'#13'Rebate|2|1|5|0|T|F|0|F||||-1|0|F|F|'
      'Premium reduction'#13'Amount|2|1|5|0|T|F|0|F||||-1|0|F|F|'
      'Phiis|2|1|6|0|T|F|0|F||||-1|0|F|F|'
      'Share|2|1|3|0|T|F|0|F|0|100||-1|0|F|F|'
      'Rebate'#13'Amount|2|1|7|0|T|F|2|F||||-1|0|F|F|'
      'Other Fund'#13'Details|2|0|30|0|F|F|0|||||-1|0|F|F|')
    ShowColHints = False
  end
end

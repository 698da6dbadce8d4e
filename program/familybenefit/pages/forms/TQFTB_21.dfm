object QFTB_21: TQFTB_21
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 524
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 84
    Text.Strings = (
      '<S12;T1>Periods paid directly by the Tarvel<.>'
      ''
      'Enter the periods of the income year in which the Tarvel paid you FTB'
      'directly. Leave the table blank if there were none, or if you are not'
      'sure.')
  end
  object XGrid1: TXGrid
    Tag = 1252
    Left = 8
    Top = 96
    Width = 250
    Height = 190
    ColCount = 2
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 21
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 0
    TitleLines = 2
    ColWidths = (
      110
      110)
    Display.Strings = (
      'Start'#13'Date|0|2|10|0|F|F|0|||||-1|0|F|F|'
      'End'#13'Date|0|2|10|0|F|F|0|||||-1|0|F|F|')
    OnEnterCell = XGrid1EnterCell
  end
  object HelpLbl: TTextLbl
    Left = 270
    Top = 96
    Width = 188
    Height = 120
    Color = 9502719
    Text.Strings = (
      '<s0>The first day of a period in'
      'which the Tarvel paid you FTB'
      'directly, as dd/mm/yyyy.'
      '<s1>The last day of that period, as'
      'dd/mm/yyyy.')
  end
end

object QCGT_65: TQCGT_65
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
    Caption = 'Small business 15 year exemption'
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
  end
  object TextLbl1: TTextLbl
    Left = 8
    Top = 24
    Width = 450
    Height = 32
    Text.Strings = (
      'The gains from active assets that you marked as exempt under the small'
      'business 15 year exemption are listed below.')
  end
  object XGrid1: TXGrid
    Tag = 802
    Left = 8
    Top = 60
    Width = 450
    Height = 170
    ColCount = 3
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 7
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 0
    RowAutoInc = False
    TitleLines = 2
    ColWidths = (
      250
      80
      100)
    Display.Strings = (
      'Description'#13'(not sent to the Corvath)|0|0|40|0|T|F|0||||0|0|0|F|F|'
      'Asset'#13'Type|0|0|10|0|F|F|0||||0|0|0|F|F|'
      'Capital'#13'Gain|1|1|10|0|F|F|0|F||||0|0|F|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 231
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
end

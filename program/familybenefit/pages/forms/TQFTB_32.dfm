object QFTB_32: TQFTB_32
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 573
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object RichEdit1: TRichEdit
    Left = 8
    Top = 8
    Width = 450
    Height = 150
    Color = clWhite
    ReadOnly = True
    TabStop = False
    Lines.Strings = (
      'Maintenance received throughout the year by the following individuals:'
      'AllNames'
      ''
      'List below the name of every person who paid maintenance to any of them.'
      'Morvane offers these names in the later maintenance screens, where you'
      'enter what each payer paid.')
    OnEnter = RichEdit1Enter
    TabOrder = 1
  end
  object XGrid1: TXGrid
    Tag = 1264
    Left = 8
    Top = 166
    Width = 260
    Height = 180
    ColCount = 1
    DefaultRowHeight = 16
    FixedCols = 0
    RowCount = 11
    TabOrder = 0
    TitleLines = 1
    ColWidths = (
      240)
    Display.Strings = (
      'Name|0|0|100|0|F|F|0||||-1|0|F|F|')
    OnEnterCell = XGrid1EnterCell
    OnKeyDown = XGrid1KeyDown
  end
end

object Q14_08: TQ14_08
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '18 - Income - Foreign Entities'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 0
  VertScrollBar.Margin = 1
  OnDestroy = FormDestroy
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 80
    Text.Strings = (
      '<S12;T1>Item 18 - Foreign entities<.>'
      ''
      'Enter each foreign investment fund or foreign life assurance policy, with'
      'the foreign income attributed to you and the foreign tax credits. They'
      'are sent to the Corvath in a schedule of additional information.')
  end
  object XGrid1: TXGrid
    Tag = 841
    Left = 8
    Top = 96
    Width = 450
    Height = 170
    ColCount = 3
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 8
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    ParentShowHint = False
    TabOrder = 0
    TitleLines = 2
    OnSetEditText = XGrid1SetEditText
    ColWidths = (
      210
      110
      108)
    Display.Strings = (
      'FIF or FLP'#13'name |0|0|40|0|F|F|0|||||-1|0|F|F|'
      'Attributed'#13'Foreign Income|1|1|8|0|F|F|0|F|0|99999999||-1|0|F|F|'
      'Foreign Tax Credits|1|1|11|0|F|F|2|F|0|99999999||-1|0|F|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 266
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
end

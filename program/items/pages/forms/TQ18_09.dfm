object Q18_09: TQ18_09
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '21 - Income - Bonuses from Life Insurance Companies and Friendly Societies'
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
    Height = 76
    Text.Strings = (
      '<S12;T1>Item 21 - Summary of bonuses<.>'
      ''
      'The bonuses you entered, as they are sent with your return. This summary'
      'is for information purposes only: to change it, go back to the previous'
      'page.')
  end
  object XGrid1: TXGrid
    Tag = 540
    Left = 8
    Top = 92
    Width = 450
    Height = 90
    ColCount = 3
    DefaultRowHeight = 20
    Enabled = False
    FixedCols = 0
    RowAutoInc = False
    RowCount = 4
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 0
    TitleLines = 1
    ColWidths = (
      250
      80
      100)
    Display.Strings = (
      'Description|0|0|30|0|T|F|0|||||-1|0|F|F|'
      'Amount|1|1|8|0|T|F|0|F||||-1|0|F|F|'
      'Indicator|0|0|30|0|F|F|0|||||-1|0|F|F|')
  end
end

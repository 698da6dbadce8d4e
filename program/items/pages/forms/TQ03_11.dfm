object Q03_11: TQ03_11
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Allowances, earnings, tips, director''s fees etc.'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 0
  VertScrollBar.Margin = 2
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 60
    Text.Strings = (
      '<S12;T1>Allowances, earnings and other work income<.>'
      ''
      'Enter the details of each allowance or other amount on one line.')
  end
  object XGrid1: TXGrid
    Tag = 405
    Left = 8
    Top = 80
    Width = 450
    Height = 150
    ColCount = 3
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 6
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 0
    TitleLines = 2
    OnSetEditText = XGrid1SetEditText
    ColWidths = (
      230
      90
      110)
    Display.Strings = (
      'Description (Not sent to the Corvath)|0|0|30|40501|F|F|0|||||-1|0|F|F|'
      'Gross Received|1|1|8|40502|F|F|0|F||||-1|0|F|F|'
      'Tax Withheld|1|1|10|40503|F|F|2|F||||-1|0|F|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 231
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
end

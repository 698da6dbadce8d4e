object Q19_04: TQ19_04
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '22 - Income - Other Income'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 0
  VertScrollBar.Margin = 2
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 76
    Text.Strings = (
      '<S12;T1>Item 22 - Category 1: lump sum payments in arrears<.>'
      ''
      'Enter each lump sum payment in arrears, the amount paid and the tax'
      'withheld. Then complete the Additional Information schedule (the button'
      'above) with the years involved and the amount that accrued in each year.')
  end
  object XGrid1: TXGrid
    Tag = 447
    Left = 8
    Top = 92
    Width = 450
    Height = 190
    ColCount = 4
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 8
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 0
    TitleLines = 2
    OnSetEditText = XGrid1SetEditText
    ColWidths = (
      220
      100
      110
      -1)
    Display.Strings = (
      'Description'#13'(Sent to the Corvath)|0|0|36|0|F|F|0|||||-1|0|F|F|'
      'Payment Amount|1|1|8|0|F|F|0|F||||-1|0|F|F|'
      'Tax'#13'Withheld|1|1|11|0|F|F|2|F|0|99999999||-1|0|F|F|'
      '|0|0|1|0|T|F|0|||||-1|0|F|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 283
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
end

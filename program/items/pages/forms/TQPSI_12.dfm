object QPSI_12: TQPSI_12
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '13 - Income - Personal Services Income'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 516
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 40
    Text.Strings = (
      '<T1>Enter details of any other personal services income affected by the PSI'
      'measures in the table below.<.>')
  end
  object XGrid1: TXGrid
    Tag = 474
    Left = 8
    Top = 56
    Width = 450
    Height = 150
    ColCount = 2
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 6
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 0
    TitleLines = 2
    ColWidths = (
      300
      130)
    Display.Strings = (
      'Payer''s name'#13'(not sent to the Corvath)|0|0|38|0|F|F|0|||||-1|0|F|F|'
      'Gross amount|1|1|8|0|F|F|0|F|0|99999999||-1|0|F|F|')
    OnClick = XGrid1Click
    OnSetEditText = XGrid1SetEditText
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 206
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
  object YellowBoxLbl: TTextLbl
    Left = 8
    Top = 236
    Width = 450
    Height = 80
    Color = 9502719
    Text.Strings = (
      '<s1>The name of the person or business that paid you the income.'
      '<s2>The gross amount of the income, in whole dollars.')
  end
end

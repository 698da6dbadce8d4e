object QPSI_13: TQPSI_13
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '13 - Income - Personal Services Income'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 517
  OnCreate = ChildFormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 45
    Text.Strings = (
      '<T1>Personal services income deductions<.>'
      'Your deductions against personal services income are limited: enter each'
      'one on a line of the table.')
  end
  object XGrid1: TXGrid
    Tag = 380
    Left = 8
    Top = 61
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
    ColWidths = (
      260
      80
      100)
    Display.Strings = (
      'Deduction description'#13'(not sent to the Corvath)|0|0|38|0|F|F|0|||||-1|0|F|F|'
      'Deduction'#13'category|0|0|1|0|F|T|1|A,O|||2|1|2|A - Payments to associates|O - Other deductions|F|F|'
      'Amount|1|1|8|0|F|F|0|F|0|99999999||-1|0|F|F|')
    OnClick = XGrid1Click
    OnSetEditText = XGrid1SetEditText
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 211
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
  object YellowBoxLbl: TTextLbl
    Left = 8
    Top = 241
    Width = 450
    Height = 80
    Color = 9502719
    Text.Strings = (
      '<s1>A description of the deduction.'
      '<s2>The category of the deduction: A for payments to associates for'
      'principal work, O for other deductions.'
      '<s3>The amount of the deduction, in whole dollars.')
  end
end

object Q31_04: TQ31_04
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D11 - UPP of Foreign Pension or Annuity'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 79
  OnCreate = ChildFormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object IntroLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 56
    Text.Strings = (
      '<T1>The foreign pensions and annuities entered at Income - Item 19 are<.>'
      '<T1>shown below. Enter the undeducted purchase price of each one.<.>'
      'The price cannot be more than the amount received less deductions.')
  end
  object XGrid1: TXGrid
    Tag = 442
    Left = 8
    Top = 72
    Width = 450
    Height = 150
    ColCount = 5
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 2
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    RowAutoInc = False
    TabOrder = 0
    TitleLines = 3
    OnEnter = XGrid1Enter
    OnKeyDown = XGrid1KeyDown
    OnKeyUp = XGrid1KeyUp
    OnSetEditText = XGrid1SetEditText
    ColWidths = (
      141
      62
      72
      75
      76)
    Display.Strings = (
      'Description of foreign'#13'pension or annuity'#13'(Not sent to the Corvath)|0|0|30|0|T|F|0|||||-1|0|F|F|'
      'Amount'#13'received'#13'before tax|1|1|8|0|T|F|0|F||||-1|0|F|F|'
      'Deductions'#13'claimed|1|1|8|0|T|F|0|F||||-1|0|F|F|'
      'Foreign tax'#13'withheld|1|1|11|0|T|F|2|F|0|99999999||-1|0|F|F|'
      'Undeducted purchase price|1|1|8|0|F|F|0|F||||-1|0|F|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 222
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
end

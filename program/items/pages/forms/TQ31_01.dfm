object Q31_01: TQ31_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D8 - Deductible amount of UPP of Australian Pension or Annuity'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 48
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object IntroLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 56
    Text.Strings = (
      '<T1>The pensions and annuities entered at Income - Item 7 are shown'
      'below.<.> <T1>Enter the deductible amount of undeducted purchase price of'
      'each one.<.> The deductible amount cannot be more than the amount received.')
  end
  object XGrid1: TXGrid
    Tag = 408
    Left = 8
    Top = 72
    Width = 450
    Height = 150
    ColCount = 10
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 2
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    RowAutoInc = False
    TabOrder = 0
    TitleLines = 2
    OnEnter = XGrid1Enter
    OnKeyDown = XGrid1KeyDown
    OnKeyUp = XGrid1KeyUp
    OnSetEditText = XGrid1SetEditText
    ColWidths = (
      230
      90
      -1
      110
      -1
      -1
      -1
      -1
      -1
      -1)
    Display.Strings = (
      'Description|0|0|36|40801|T|F|0|||||-1|0|F|F|'
      'Amount'#13'Received|1|1|8|0|T|F|0|F||||-1|0|F|F|'
      '|1|1|10|0|T|F|2|F|0|99999999||-1|0|F|F|'
      'Deductible Amount |1|1|8|0|F|F|0|F||||-1|0|F|F|'
      '|0|0|1|0|T|F|0|||||-1|0|F|F|'
      '|1|1|8|0|T|F|0|F||||-1|0|F|F|'
      '|1|1|8|0|T|F|0|F||||-1|0|F|F|'
      '|0|2|10|0|T|F|0|||||-1|0|F|F|'
      '|1|1|8|0|T|F|0|F||||-1|0|F|F|'
      '|1|1|8|0|T|F|0|F||||-1|0|F|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 222
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
  object SpeedButton2: TButton
    Left = 8
    Top = 250
    Width = 240
    Height = 25
    Caption = 'Schedule of Additional Information'
    OnClick = SpeedButton2Click
  end
end

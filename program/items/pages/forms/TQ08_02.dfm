object Q08_02: TQ08_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Total Reportable Fringe Benefits Amounts'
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
    Height = 80
    Text.Strings = (
      '<S12;T1>Item 9 - Total reportable fringe benefits amounts<.>'
      ''
      'Enter one line for each payment summary that shows a reportable fringe'
      'benefits amount.')
  end
  object XGrid1: TXGrid
    Tag = 403
    Left = 8
    Top = 96
    Width = 450
    Height = 150
    ColCount = 2
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 6
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    ParentShowHint = False
    TabOrder = 0
    TitleLines = 2
    OnSetEditText = XGrid1SetEditText
    ColWidths = (
      300
      140)
    Display.Strings = (
      'Name of Employer'#13'(Not sent to the Corvath)|0|0|44|0|F|F|0|||||-1|0|F|F|'
      'Reportable Fringe'#13'Benefits Amount|1|1|8|0|F|F|0|F||||-1|0|F|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 247
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
end

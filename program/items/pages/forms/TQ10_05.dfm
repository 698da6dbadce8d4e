object Q10_05: TQ10_05
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '12 - Income - Partnerships and Trusts'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 0
  VertScrollBar.Margin = 1
  OnShow = FormShow
  OnDestroy = FormDestroy
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 70
    Text.Strings = (
      '<S12;T1>Item 12 - Partnerships and trusts<.>'
      ''
      'Enter the deductions that relate to your share of each partnership''s'
      'income or loss.')
  end
  object XGrid1: TXGrid
    Tag = 894
    Left = 8
    Top = 82
    Width = 450
    Height = 150
    ColCount = 13
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 6
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    ParentShowHint = False
    TabOrder = 0
    TitleLines = 3
    OnClick = XGrid1Click
    OnEnter = XGrid1Enter
    OnKeyDown = XGrid1KeyDown
    OnSetEditText = XGrid1SetEditText
    ColWidths = (
      150
      85
      85
      75
      75
      75
      75
      80
      50
      80
      80
      90
      50)
    Display.Strings = (
      'Partnership Name'#13'(Not sent to the Corvath)|0|0|30|0|T|F|0|||||-1|0|F|F|'
      'Partnership'#13'PP Amount|1|1|10|0|T|F|0|T||||-1|0|F|F|'
      'Partnership'#13'NPP Amount|1|1|10|0|T|F|0|T||||-1|0|F|F|'
      'PP Landcare|1|1|8|0|F|F|0|F||||-1|0|F|F|'
      'PP Other|1|1|8|0|F|F|0|F||||-1|0|F|F|'
      'NPP Landcare|1|1|8|0|F|F|0|F||||-1|0|F|F|'
      'NPP Other|1|1|8|0|F|F|0|F||||-1|0|F|F|'
      'Share of ABN TFN credit|1|1|8|0|T|F|0|F||||-1|0|F|F|'
      'not used|0|0|1|0|T|F|0|||||-1|0|F|F|'
      'Share of Imp credit|1|1|11|0|T|F|2|F||||-1|0|F|F|'
      'Share of TFN amount|1|1|11|0|T|F|2|F||||-1|0|F|F|'
      'Share of credit for tax paid by trustee|1|1|11|0|T|F|2|F||||-1|0|F|F|'
      'not used|0|0|1|0|T|F|0|||||-1|0|F|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 232
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
  object HelpLbl: TTextLbl
    Left = 8
    Top = 262
    Width = 450
    Height = 89
    Color = 9502719
    Text.Strings = (
      '<s1>Enter the landcare and water facility expenses that relate to your'
      'primary production income from the partnership.'
      '<s2>Enter the other deductions that relate to your primary production'
      'income from the partnership.'
      '<s3>Enter the landcare and water facility expenses that relate to your'
      'non-primary production income from the partnership.'
      '<s4>Enter the other deductions that relate to your non-primary production'
      'income from the partnership.')
  end
end

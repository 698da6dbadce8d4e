object Qr6_13: TQr6_13
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T4 - Tax Offsets - 30% Private Health Insurance Rebate'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 1022
  OnCreate = ChildFormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 47
    Text.Strings = (
      'Complete the table for each health fund for which you, or your'
      'employer for you, paid a premium: one row for each policy and period'
      'of cover, as shown on the statement from your health fund.')
  end
  object XGrid1: TXGrid
    Tag = 813
    Left = 8
    Top = 57
    Width = 450
    Height = 176
    ColCount = 13
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 7
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    ParentShowHint = False
    TabOrder = 0
    OnClick = XGrid1Click
    OnKeyDown = XGrid1KeyDown
    OnSetEditText = XGrid1SetEditText
    ColWidths = (
      72
      72
      48
      40
      96
      48
      56
      52
      52
      52
      48
      64
      160)
    TitleLines = 2
    Display.Strings = (
      'Start'#13'Date|2|2|10|0|F|F|0|||||-1|0|F|F|'
      'End'#13'Date|2|2|10|0|F|F|0|||||-1|0|F|F|'
      'Type of'#13'Cover|2|0|1|0|F|F|1|A,C,H||||-1|0|F|F|'
      'Fund'#13'ID|2|0|3|0|F|F|1|||||-1|0|F|F|'
      'M''Ship'#13'No.|2|0|15|0|F|F|1|||||-1|0|F|F|'
      'G|2|1|5|0|F|F|0|F||||-1|0|F|F|'
      'Gross Prem|2|1|5|0|F|F|0|F||||-1|0|F|F|'
      'M''care'#13'Rebate|2|1|5|0|F|F|0|F||||-1|0|F|F|'
      'Red''n'#13'Amt|2|1|5|0|F|F|0|F||||-1|0|F|F|'
      'PHIIS Amt|2|1|6|0|F|F|0|F||||-1|0|F|F|'
      'Share %|2|1|3|0|F|F|0|F|0|100||-1|0|F|F|'
      'Tax Offset'#13'Amount|2|1|7|0|F|F|2|F||||-1|0|F|F|'
      'Other Fund'#13'Details|2|0|30|0|T|F|0|||||-1|0|F|F|')
    ShowColHints = False
  end
  object TotalCaptionLbl: TLabel
    Left = 250
    Top = 241
    Caption = 'Total rebate'
  end
  object TotalLbl: TLabel
    Left = 360
    Top = 241
    Alignment = taRightJustify
    AutoSize = False
    Width = 90
    Caption = '$0'
  end
  object HelpLbl: TTextLbl
    Left = 8
    Top = 263
    Width = 450
    Height = 84
    Color = 9502719
    Text.Strings = (
      '<s1>Enter the date the policy or the period of cover began, as shown'
      'on your statement. A date before 1 July 2000 counts from 1 July 2000.'
      '<s2>Enter the date the policy or the period of cover ended. If the'
      'policy is still running, enter 30/06/2001.'
      '<s3>Enter the type of cover: H for hospital cover, A for ancillary'
      'cover, or C for combined hospital and ancillary cover.'
      '<s4>Enter the three-letter identification code of the health fund, as'
      'shown on your statement. If your fund has no code, enter OTH.'
      '<s5>Enter your membership number with the health fund.'
      '<s6>Enter the amount shown at label G of your statement: the part of'
      'the rebate you did not receive through reduced premiums. If you enter'
      'it, the gross premium and the premium reduction are not needed.'
      '<s7>If your statement shows no amount at G, enter the total premium'
      'you paid before any premium reduction or Medicare rebate.'
      '<s8>Enter any rebate Medicare paid you by cash or cheque for this'
      'policy.'
      '<s9>Enter the premium reduction your health fund gave you.'
      '<s10>Enter the tax offset under the old Private Health Insurance'
      'Incentives Scheme (PHIIS) for this policy, if any.'
      '<s11>Enter your share of the premium, as a percentage from 1 to 100.'
      '<s12>Morvane has worked out and displays the tax offset for this'
      'policy.'
      '<s13>If you entered OTH as the fund code, you will be asked for the'
      'name of the fund on the next page.')
  end
end

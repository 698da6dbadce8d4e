object QDNCBL_07: TQDNCBL_07
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '15 - Income - Deferred Non-Commercial Business Losses'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 197
  OnCreate = FormCreate
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object ActivityTitle: TLabel
    Left = 8
    Top = 12
    Font.Style = [fsBold]
    Caption = 'Business activity:'
  end
  object ActivityLbl: TLabel
    Left = 130
    Top = 12
    Caption = ''
  end
  object DoNotDeleteEdit: TTaxEdit
    Left = 400
    Top = 4
    Width = 40
    Height = 21
    TabOrder = 0
    Text = 'DO NOT DELETE'
    Visible = False
  end
  object QuestionLbl: TTextLbl
    Left = 8
    Top = 40
    Width = 450
    Height = 200
    Text.Strings = (
      '<T1>Does this loss from this business activity come within one of the'
      'exceptions described below?<.>'
      ''
      'The exceptions apply to an individual whose assessable income for the year,'
      'other than from the activity, is less than $40,000 and whose business'
      'activity is:'
      '  - a primary production business, or'
      '  - a professional arts business.')
  end
end

object QFTB_38: TQFTB_38
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 553
  OnCreate = FormCreate
  OnDestroy = FormDestroy
  PixelsPerInch = 96
  TextHeight = 13
  object TextLblIntro: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 150
    Text.Strings = (
      '<s-1><T1>Your FTB claim is not yet complete<.>'
      ''
      'Morvane has found errors in your FTB claim. The items listed below'
      'lead to the screens where more information is needed. Click an item'
      'to go to its screen, then keep working forward with Next.'
      '<s0><T1>Your FTB claim is now complete.<.>'
      ''
      'You can review any part of your claim by choosing it in the navigation'
      'panel, or press Next to go on with your tax return.'
      ''
      'If you later change your income or deductions, come back and complete'
      'your FTB claim again, so that it is checked against the new figures.'
      '<s1><T1>Start of FTB tax claim<.>'
      ''
      'The navigation panel on the left lists the parts of your claim as you'
      'complete them; choose one to go back to it at any time.'
      ''
      'Press Next to find out whether you are eligible to claim FTB.'
      '<s2><T1>Eligibility completed<.>'
      ''
      'You have completed the eligibility part of your claim.'
      ''
      'Next come the parts of your family income that are not in your tax'
      'return, and any periods you spent overseas.'
      '<s3><T1>Your details completed<.>'
      ''
      'You have completed your own details.'
      ''
      'Next come your spouses and your marital status during the year.'
      '<s4><T1>Spouses and marital status completed<.>'
      ''
      'You have completed the details of your spouses and your marital status.'
      ''
      'Next come special circumstances.'
      '<s5><T1>Special circumstances completed<.>'
      ''
      'You have completed the special circumstances.'
      ''
      'Next come the details of your dependants.'
      '<s6><T1>Dependants completed<.>'
      ''
      'You have completed the details of your dependants.'
      ''
      'Next comes maintenance income. Morvane asks only for the maintenance'
      'that can affect your family tax benefit.'
      '<s7><T1>Maintenance payers completed<.>'
      ''
      'Your list of maintenance payers is complete.'
      ''
      'Next comes spousal maintenance.'
      '<s8><T1>Spousal maintenance completed<.>'
      ''
      'You have completed the spousal maintenance.'
      ''
      'Next comes the maintenance received for your dependants.')
  end
  object TextLblYellowBox: TTextLbl
    Left = 8
    Top = 168
    Width = 450
    Height = 60
    Color = 9502719
    Visible = False
    Text.Strings = (
      'Before you start, we suggest you read the help topic'
      '<J530;C12;T4>Getting started with your FTB claim<.>.')
  end
  object ListBoxWarnings: TListBox
    Left = 8
    Top = 168
    Width = 450
    Height = 180
    TabOrder = 0
    Visible = False
    OnClick = ListBoxWarningsClick
  end
end
